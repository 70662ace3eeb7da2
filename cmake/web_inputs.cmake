# What the browser build takes from a native build of the project: the font
# tables that fontgen generates, the catalogue table that mogen generates and
# the data files that the tools draw.
set(DIVEBOMB_NATIVE_DIR "" CACHE PATH "A native build folder of this project (fonts, data files)")
if(NOT DIVEBOMB_NATIVE_DIR OR NOT EXISTS ${DIVEBOMB_NATIVE_DIR}/generated/fonts_data.cpp)
  message(FATAL_ERROR "The web build needs -DDIVEBOMB_NATIVE_DIR=<a built native build folder>;"
    " scripts/build-web.sh makes one")
endif()
set(DIVEBOMB_FONT_SOURCES ${DIVEBOMB_NATIVE_DIR}/generated/fonts_data.cpp ${DIVEBOMB_NATIVE_DIR}/generated/font_table.cpp)
set(DIVEBOMB_CATALOG_SOURCES ${DIVEBOMB_NATIVE_DIR}/generated/catalog_data_web.cpp)
set(DIVEBOMB_TEACHER_CATALOG_SOURCES ${DIVEBOMB_NATIVE_DIR}/generated/catalog_data_teacher.cpp)
set(DIVEBOMB_PAGE_TEXTS ${DIVEBOMB_NATIVE_DIR}/generated/page_texts.js)
set(DIVEBOMB_PAGE_PACKS ${DIVEBOMB_NATIVE_DIR}/generated/page_packs.js)
set(DIVEBOMB_PACK_IDS ${DIVEBOMB_NATIVE_DIR}/generated/pack_ids_web.cpp)
set(DIVEBOMB_TEACHER_TEXTS ${DIVEBOMB_NATIVE_DIR}/generated/teacher_texts.js)
set(DIVEBOMB_DATA_DIR ${DIVEBOMB_NATIVE_DIR}/bin)
