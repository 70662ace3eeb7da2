# Moves the functions that run only through ENTRY (tools/wasm_only_through.py)
# out of the wasm IN into SECONDARY; IN keeps the rest, the secondary's entry
# a placeholder in its table until the page instantiates SECONDARY with IN's
# exports (lab_code.js). IN must carry its names section (--profiling-funcs).
#   cmake -DWASM_DIS=... -DWASM_SPLIT=... -DPYTHON=... -DTOOL=wasm_only_through.py
#         -DIN=x.wasm -DSECONDARY=y.wasm -DENTRY=name -P wasm_split.cmake
execute_process(COMMAND ${WASM_DIS} ${IN} -o ${IN}.wat RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wasm-dis could not read ${IN}: ${status}")
endif()
execute_process(COMMAND ${PYTHON} ${TOOL} ${IN}.wat ${ENTRY} OUTPUT_FILE ${SECONDARY}.funcs RESULT_VARIABLE status)
file(REMOVE ${IN}.wat)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "no functions of ${ENTRY} to move out of ${IN}: ${status}")
endif()
# The modules share the stack pointer and Asyncify's state: mutable globals,
# exported and imported (in every browser since 2020).
execute_process(COMMAND ${WASM_SPLIT} --enable-mutable-globals ${IN} --split-funcs=@${SECONDARY}.funcs
  -o1 ${IN}.primary -o2 ${SECONDARY} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "wasm-split could not split ${IN}: ${status}")
endif()
file(RENAME ${IN}.primary ${IN})
