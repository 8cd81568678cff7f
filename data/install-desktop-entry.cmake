# Run by `cmake --install`: writes the desktop entry into the installed folder, its Exec line
# naming the program just installed there, so that the entry works wherever the folder was put
# (with --prefix at install time as well). The icon stays named by its name, "branvel", which the
# desktop finds in the icon theme once the icons are copied as the README says.
# Expects BRANVEL_DESKTOP_SOURCE, the entry in the source tree.
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(program "${prefix}/branvel")

# An argument holding a reserved character is quoted; inside the quotes ", `, $ and \ take a
# backslash, and as the value is a string, each backslash is written twice.
set(argument "${program}")
if(argument MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
  string(REPLACE "\\" "\\\\" argument "${argument}")
  string(REPLACE "\"" "\\\"" argument "${argument}")
  string(REPLACE "`" "\\`" argument "${argument}")
  string(REPLACE "$" "\\$" argument "${argument}")
  set(argument "\"${argument}\"")
  string(REPLACE "\\" "\\\\" argument "${argument}")
endif()
string(REPLACE "%" "%%" argument "${argument}")

file(READ "${BRANVEL_DESKTOP_SOURCE}" entry)
string(REPLACE "\nExec=branvel %f\n" "\nExec=${argument} %f\n" entry "${entry}")
set(target "$ENV{DESTDIR}${prefix}/share/applications/branvel.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
