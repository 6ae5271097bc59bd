# The folders are fixed: the program looks for its assets in ../share/voltboy/assets.
install(TARGETS voltboy RUNTIME DESTINATION bin)
install(DIRECTORY ${VOLTBOY_ASSETS_DIR}/ DESTINATION share/voltboy/assets PATTERN icon.png EXCLUDE)
install(FILES ${VOLTBOY_ASSETS_DIR}/icon.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME voltboy.png)
install(FILES ${PROJECT_SOURCE_DIR}/content/desktop/voltboy.desktop DESTINATION share/applications)
