# What the program brings beside its executable: the user's guide as help.pdf and the
# application icon as an .ico, both made at build time by small tools of our own, and the
# install rules for the desktop.

set(guide_chapters
    docs/guide/01-window.md
    docs/guide/02-slots.md
    docs/guide/03-tools.md
    docs/guide/04-colours.md
    docs/guide/05-undo.md
    docs/guide/06-files.md
    docs/guide/07-command-line.md
    docs/guide/08-settings.md)
list(TRANSFORM guide_chapters PREPEND "${PROJECT_SOURCE_DIR}/")
file(GLOB guide_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png
     ${PROJECT_SOURCE_DIR}/docs/screenshots/*.png)
set(app_icon_dir ${PROJECT_SOURCE_DIR}/resources/appicon)
set(app_icon_sizes 16 24 32 48 64 128 256)
# The tools run during the build; a sanitizer build must not fail on the toolkit's leaks at exit.
set(build_tool_env ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0)

add_executable(glyphsmith_guidepdf buildtools/GuidePdf.cpp)
target_link_libraries(glyphsmith_guidepdf PRIVATE Qt6::Gui)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/help.pdf
    COMMAND ${build_tool_env} $<TARGET_FILE:glyphsmith_guidepdf> ${PROJECT_BINARY_DIR}/help.pdf
            ${PROJECT_VERSION} ${app_icon_dir}/glyphsmith-256.png ${guide_chapters}
    DEPENDS glyphsmith_guidepdf ${guide_chapters} ${guide_pictures}
            ${app_icon_dir}/glyphsmith-256.png
    COMMENT "Writing the user's guide help.pdf"
    VERBATIM)
add_custom_target(glyphsmith_guide ALL DEPENDS ${PROJECT_BINARY_DIR}/help.pdf)

add_executable(glyphsmith_appico buildtools/AppIco.cpp)
target_link_libraries(glyphsmith_appico PRIVATE glyphsmith_logic)
add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/glyphsmith.ico
    COMMAND ${build_tool_env} $<TARGET_FILE:glyphsmith_appico> ${PROJECT_BINARY_DIR}/glyphsmith.ico
            ${app_icon_dir}/glyphsmith-16.png ${app_icon_dir}/glyphsmith-32.png
    DEPENDS glyphsmith_appico ${app_icon_dir}/glyphsmith-16.png ${app_icon_dir}/glyphsmith-32.png
    COMMENT "Writing the application icon glyphsmith.ico"
    VERBATIM)
add_custom_target(glyphsmith_ico ALL DEPENDS ${PROJECT_BINARY_DIR}/glyphsmith.ico)

install(TARGETS glyphsmith RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/help.pdf README.md DESTINATION ${GLYPHSMITH_DOCDIR})
install(FILES resources/glyphsmith.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(side ${app_icon_sizes})
    install(FILES ${app_icon_dir}/glyphsmith-${side}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps
            RENAME glyphsmith.png)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/glyphsmith.ico DESTINATION ${CMAKE_INSTALL_DATADIR}/glyphsmith)

# The editor is never built without its guide and icon: Help looks for help.pdf beside it.
add_dependencies(glyphsmith glyphsmith_guide glyphsmith_ico)
