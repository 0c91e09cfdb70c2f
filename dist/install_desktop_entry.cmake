# Run by cmake --install: writes the desktop entry with the program's full
# installed path, so that the menu finds the game whether or not the
# prefix's games/ folder is on the PATH.
set(KORVANE_EXEC "${CMAKE_INSTALL_PREFIX}/${KORVANE_INSTALL_PROGRAM_DIR}/korvane")
# A path holding a character that the entry's command line reserves is
# quoted, with " ` $ and \ escaped inside the quotes; then every backslash
# is doubled once more, for the escapes of the entry's string values.
if(KORVANE_EXEC MATCHES "[] \t\n\"'\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" KORVANE_EXEC "${KORVANE_EXEC}")
  set(KORVANE_EXEC "\"${KORVANE_EXEC}\"")
  string(REPLACE "\\" "\\\\" KORVANE_EXEC "${KORVANE_EXEC}")
endif()
string(REPLACE "%" "%%" KORVANE_EXEC "${KORVANE_EXEC}")  # % starts the entry's field codes
configure_file("${KORVANE_DESKTOP_TEMPLATE}" "${KORVANE_DESKTOP_STAGED}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${KORVANE_DESKTOP_STAGED}")
