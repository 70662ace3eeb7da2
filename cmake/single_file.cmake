# A page in one file (index.html, divebomb.html): the page that emcc wrote
# (HTML) with its script (JS) inline, then the program LZMA-packed (PACKED) as
# base64 in the element #divebomb-wasm, which the script unpacks once the page
# has come (packed_wasm.js). The script first: it lays the page out and starts
# its other fetches while the program's bytes still arrive. HEAD, when given,
# is a |-separated list of scripts that go, in that order and without their
# comment lines and indentation, into one script at the end of the page's head,
# which runs as the page starts to arrive.
#   cmake -DHTML=page.html -DJS=page.js -DPACKED=page.lzma [-DHEAD=a.js|b.js] -DOUT=one.html
#     -P cmake/single_file.cmake
file(READ ${HTML} html)
file(READ ${JS} js)
execute_process(COMMAND base64 -w0 ${PACKED} OUTPUT_VARIABLE base64 RESULT_VARIABLE status)
get_filename_component(js_name ${JS} NAME)
set(tag "<script async type=\"text/javascript\" src=\"${js_name}\"></script>")
string(FIND "${html}" "${tag}" at)
string(FIND "${html}" "</head>" head_end)
set(head "")
if(HEAD)
  string(REPLACE "|" ";" head_files "${HEAD}")
  set(closure_inputs "")
  foreach(f ${head_files})
    list(APPEND closure_inputs --js ${f})
  endforeach()
  execute_process(COMMAND ${CLOSURE} --compilation_level SIMPLE --charset UTF-8 ${closure_inputs}
    OUTPUT_VARIABLE head RESULT_VARIABLE head_status)
  string(STRIP "${head}" head)
  if(NOT head_status EQUAL 0 OR head STREQUAL "")
    message(FATAL_ERROR "cannot compile the head's script of ${HEAD}")
  endif()
endif()
# Inline, a script must not close its element or open a comment.
string(FIND "${js}${head}" "</script" closes)
string(FIND "${js}${head}" "<!--" comment)
if(NOT status EQUAL 0 OR at EQUAL -1 OR head_end EQUAL -1 OR NOT closes EQUAL -1 OR NOT comment EQUAL -1)
  message(FATAL_ERROR "cannot make ${OUT} of ${HTML}, ${JS} and ${PACKED}")
endif()
string(REPLACE "${tag}" "<script>${js}</script>
<script id=\"divebomb-wasm\" type=\"application/octet-stream\">${base64}</script>" html "${html}")
if(head)
  string(REPLACE "</head>" "<script>${head}</script>\n</head>" html "${html}")
endif()
file(WRITE ${OUT}.part "${html}")
file(RENAME ${OUT}.part ${OUT})
