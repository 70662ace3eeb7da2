# cmake --install: the two programs, the data files in share/divebomb, the
# desktop entry, the hicolor icons, the AppStream metainfo and the manual pages.
include(GNUInstallDirs)

set(DIVEBOMB_HOMEPAGE "https://divebomb.github.io/" CACHE STRING "The project's home page (metainfo)")
set(DIVEBOMB_SCREENSHOT_URL "https://divebomb.github.io/screenshots/hit.png" CACHE STRING
  "Where the metainfo's screenshot is published (the build makes it as screenshots/hit.png)")
set(DIVEBOMB_RELEASE_DATE 2026-12-22)

# The programs find the installed data from their own folder.
set(DIVEBOMB_INSTALLED_DATA ${CMAKE_INSTALL_DATADIR}/divebomb)
file(RELATIVE_PATH DIVEBOMB_INSTALLED_DATA_RELATIVE
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/divebomb)
target_compile_definitions(divebomb_hosts_common PRIVATE
  DIVEBOMB_INSTALLED_DATA_RELATIVE="${DIVEBOMB_INSTALLED_DATA_RELATIVE}")

# The metainfo's credits of the translations: each catalogue's language team
# and translator, from its header; a paragraph that cmake/metainfo_credits.cmake
# adds to the translated metainfo's description.
set(credits "")
foreach(l ${DIVEBOMB_LINGUAS})
  file(STRINGS ${CMAKE_SOURCE_DIR}/po/${l}.po team REGEX "^\"Language-Team: ")
  file(STRINGS ${CMAKE_SOURCE_DIR}/po/${l}.po who REGEX "^\"Last-Translator: ")
  string(REGEX REPLACE "^\"Language-Team: (.*)\\\\n\"$" "\\1" team "${team}")
  string(REGEX REPLACE "^\"Last-Translator: (.*)\\\\n\"$" "\\1" who "${who}")
  list(APPEND credits "${team}: ${who}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/${l}.po)
endforeach()
list(JOIN credits "; " DIVEBOMB_TRANSLATION_CREDITS)
foreach(c "&;&amp;" "<;&lt;" ">;&gt;")
  list(GET c 0 from)
  list(GET c 1 to)
  string(REPLACE "${from}" "${to}" DIVEBOMB_TRANSLATION_CREDITS "${DIVEBOMB_TRANSLATION_CREDITS}")
endforeach()

set(DIVEBOMB_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
file(CONFIGURE OUTPUT ${DIVEBOMB_PACKAGING_DIR}/credits.txt CONTENT "${DIVEBOMB_TRANSLATION_CREDITS}")
# The desktop entry and the metainfo: their templates with the build's names,
# then translated from the catalogues by msgfmt (--desktop, --xml), which reads
# each language of the table from a folder of its own with their LINGUAS.
set(template_dir ${DIVEBOMB_PACKAGING_DIR}/templates)
configure_file(packaging/divebomb.desktop.in ${template_dir}/${DIVEBOMB_APP_ID}.desktop @ONLY)
configure_file(packaging/divebomb.metainfo.xml.in ${template_dir}/${DIVEBOMB_APP_ID}.metainfo.xml @ONLY)
set(packaging_po_dir ${DIVEBOMB_PACKAGING_DIR}/po)
string(JOIN " " linguas ${DIVEBOMB_LINGUAS})
file(CONFIGURE OUTPUT ${packaging_po_dir}/LINGUAS CONTENT "${linguas}\n")
set(packaging_pos "")
foreach(l ${DIVEBOMB_LINGUAS})
  list(APPEND packaging_pos ${CMAKE_SOURCE_DIR}/po/${l}.po)
endforeach()
set(DIVEBOMB_DESKTOP_ENTRY ${DIVEBOMB_PACKAGING_DIR}/${DIVEBOMB_APP_ID}.desktop)
set(DIVEBOMB_METAINFO ${DIVEBOMB_PACKAGING_DIR}/${DIVEBOMB_APP_ID}.metainfo.xml)
add_custom_command(
  OUTPUT ${DIVEBOMB_DESKTOP_ENTRY} ${DIVEBOMB_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E copy ${packaging_pos} ${packaging_po_dir}
  COMMAND ${MSGFMT} --desktop --template=${template_dir}/${DIVEBOMB_APP_ID}.desktop -d ${packaging_po_dir}
    -o ${DIVEBOMB_DESKTOP_ENTRY}
  COMMAND ${MSGFMT} --xml --template=${template_dir}/${DIVEBOMB_APP_ID}.metainfo.xml -d ${packaging_po_dir}
    -o ${DIVEBOMB_METAINFO}
  COMMAND ${CMAKE_COMMAND} -DFILE=${DIVEBOMB_METAINFO} -DCREDITS=${DIVEBOMB_PACKAGING_DIR}/credits.txt
    -P ${CMAKE_SOURCE_DIR}/cmake/metainfo_credits.cmake
  DEPENDS ${packaging_pos} ${template_dir}/${DIVEBOMB_APP_ID}.desktop ${template_dir}/${DIVEBOMB_APP_ID}.metainfo.xml
    ${DIVEBOMB_PACKAGING_DIR}/credits.txt ${CMAKE_SOURCE_DIR}/cmake/metainfo_credits.cmake
    ${packaging_po_dir}/LINGUAS
  COMMENT "Translating the desktop entry and the metainfo")
add_custom_target(divebomb_packaging_texts ALL DEPENDS ${DIVEBOMB_DESKTOP_ENTRY} ${DIVEBOMB_METAINFO})

# Manual pages and the changelog, compressed as Debian wants them.
set(DIVEBOMB_MAINTAINER "divebomb developers <maintainers@users.noreply.c-seed-95b56e2f.example>"
  CACHE STRING "The package's maintainer")
set(DIVEBOMB_COMPRESSED)
foreach(doc divebomb.6 divebomb-headless.6 divebomb-class.1 changelog)
  configure_file(packaging/${doc}.in ${DIVEBOMB_PACKAGING_DIR}/${doc} @ONLY)
  add_custom_command(
    OUTPUT ${DIVEBOMB_PACKAGING_DIR}/${doc}.gz
    COMMAND gzip -9nkf ${DIVEBOMB_PACKAGING_DIR}/${doc}
    DEPENDS ${DIVEBOMB_PACKAGING_DIR}/${doc}
    COMMENT "Compressing ${doc}")
  list(APPEND DIVEBOMB_COMPRESSED ${DIVEBOMB_PACKAGING_DIR}/${doc}.gz)
endforeach()
add_custom_target(divebomb_docs ALL DEPENDS ${DIVEBOMB_COMPRESSED})
set(DIVEBOMB_MAN_PAGES ${DIVEBOMB_PACKAGING_DIR}/divebomb.6.gz ${DIVEBOMB_PACKAGING_DIR}/divebomb-headless.6.gz)

# The metainfo's screenshot: the demonstration's hit, from the headless runner.
set(DIVEBOMB_SCREENSHOT ${CMAKE_BINARY_DIR}/screenshots/hit.png)
add_custom_command(
  OUTPUT ${DIVEBOMB_SCREENSHOT}
  COMMAND divebomb-headless --data ${DIVEBOMB_DATA_DIR} --out ${CMAKE_BINARY_DIR}/screenshots
    --keys "Space Down Down Down Enter wait:12000 shot:hit Space Esc" > /dev/null
  DEPENDS divebomb-headless divebomb_assets
  COMMENT "Taking the screenshot of a hit")
add_custom_target(divebomb_screenshot ALL DEPENDS ${DIVEBOMB_SCREENSHOT})

if(TARGET divebomb)
  install(TARGETS divebomb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS divebomb-headless divebomb-class RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DIVEBOMB_SPRITE_FILES} ${DIVEBOMB_DATA_DIR}/physics.pcx DESTINATION ${DIVEBOMB_INSTALLED_DATA})
# The pupils' page that divebomb-class serve serves, from share/divebomb/web:
# the web build of this build folder (the browser test makes it, as does
# bash scripts/build-web.sh build/web) when it holds one, its teacher's page
# and single file left out.
set(DIVEBOMB_WEB_BUILD ${CMAKE_BINARY_DIR}/web CACHE PATH "The web build that the package carries for the class server")
# The files are those of the web build's list (cmake/web_files.cmake).
set(web_patterns "")
foreach(f ${DIVEBOMB_WEB_FILES})
  list(APPEND web_patterns PATTERN ${f})
endforeach()
install(DIRECTORY ${DIVEBOMB_WEB_BUILD}/ DESTINATION ${DIVEBOMB_INSTALLED_DATA}/web OPTIONAL
  FILES_MATCHING ${web_patterns})
install(FILES ${DIVEBOMB_PACKAGING_DIR}/${DIVEBOMB_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DIVEBOMB_PACKAGING_DIR}/${DIVEBOMB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(icon ${DIVEBOMB_ICON_FILES})
  if(icon MATCHES "/icons/(hicolor/[^/]+/apps)/[^/]+$")
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/${CMAKE_MATCH_1})
  endif()
endforeach()
install(FILES ${DIVEBOMB_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${DIVEBOMB_PACKAGING_DIR}/divebomb-class.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${DIVEBOMB_PACKAGING_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
