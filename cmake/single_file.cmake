# divebomb.html, one file that runs from disk: the page that emcc wrote (HTML)
# with its script (JS) inline, and the program LZMA-packed (PACKED) as base64
# in the element #divebomb-wasm, which the script unpacks (packed_wasm.js).
#   cmake -DHTML=page.html -DJS=page.js -DPACKED=page.lzma -DOUT=one.html -P cmake/single_file.cmake
file(READ ${HTML} html)
file(READ ${JS} js)
execute_process(COMMAND base64 -w0 ${PACKED} OUTPUT_VARIABLE base64 RESULT_VARIABLE status)
get_filename_component(js_name ${JS} NAME)
set(tag "<script async type=\"text/javascript\" src=\"${js_name}\"></script>")
string(FIND "${html}" "${tag}" at)
# Inline, the script must not close its element or open a comment.
string(FIND "${js}" "</script" closes)
string(FIND "${js}" "<!--" comment)
if(NOT status EQUAL 0 OR at EQUAL -1 OR NOT closes EQUAL -1 OR NOT comment EQUAL -1)
  message(FATAL_ERROR "cannot make ${OUT} of ${HTML}, ${JS} and ${PACKED}")
endif()
string(REPLACE "${tag}" "<script id=\"divebomb-wasm\" type=\"application/octet-stream\">${base64}</script>
<script>${js}</script>" html "${html}")
file(WRITE ${OUT}.part "${html}")
file(RENAME ${OUT}.part ${OUT})
