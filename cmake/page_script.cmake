# Joins the page's script from its parts: each file of PARTS (|-separated, in
# order) inside one function, so that they share its names, as one file would.
#   cmake -DPARTS=a.js|b.js -DOUT=page_script.js -P cmake/page_script.cmake
string(REPLACE "|" ";" parts "${PARTS}")
set(text "(function () {\n'use strict';\n")
foreach(part ${parts})
  file(READ ${part} body)
  string(APPEND text "${body}")
endforeach()
string(APPEND text "})();\n")
file(WRITE ${OUT} "${text}")
