# Packs IN into OUT as an .lzma file, which the page unpacks with
# src/hosts/web/lzma_decode.js. The settings came out smallest for the page's
# files: LC literal context bits (3 for the program, 1 for the language packs),
# no position bits, the bt3 match finder and the longest matches.
#   cmake -DXZ=xz -DIN=FILE -DOUT=FILE -DLC=3 -P cmake/lzma_pack.cmake
execute_process(
  COMMAND ${XZ} --format=lzma --lzma1=preset=9e,lc=${LC},lp=0,pb=0,nice=273,mf=bt3 -c ${IN}
  OUTPUT_FILE ${OUT}.part RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE ${OUT}.part)
  message(FATAL_ERROR "xz could not pack ${IN}: ${status}")
endif()
file(RENAME ${OUT}.part ${OUT})
