# The shipped resource set, drawn and synthesized by the tools above into
# ${PROJECT_BINARY_DIR}/resources as part of the default build.
set(ZOZ_RESOURCES ${PROJECT_BINARY_DIR}/resources)
find_file(ZOZ_DEJAVU_TTF DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
find_file(ZOZ_DEJAVU_COPYRIGHT copyright PATHS /usr/share/doc/fonts-dejavu-core NO_DEFAULT_PATH)
if(NOT ZOZ_DEJAVU_TTF OR NOT ZOZ_DEJAVU_COPYRIGHT)
  message(FATAL_ERROR "DejaVu Sans and its licence are needed for the default font (package fonts-dejavu-core)")
endif()

set(font_outputs ${ZOZ_RESOURCES}/Fonts/DejaVuSans.zsf ${ZOZ_RESOURCES}/Fonts/DejaVuSans.png
  ${ZOZ_RESOURCES}/Fonts/Default.cfg)
add_custom_command(OUTPUT ${font_outputs}
  COMMAND make_font ${ZOZ_DEJAVU_TTF} ${ZOZ_RESOURCES} DejaVuSans
  DEPENDS make_font ${ZOZ_DEJAVU_TTF}
  COMMENT "Rendering the default font")

# make_resources writes many files; a stamp outside the set stands for them.
set(art_stamp ${CMAKE_CURRENT_BINARY_DIR}/resources.stamp)
add_custom_command(OUTPUT ${art_stamp}
  COMMAND make_resources ${ZOZ_RESOURCES}
  COMMAND ${CMAKE_COMMAND} -E touch ${art_stamp}
  DEPENDS make_resources
  COMMENT "Drawing the default skin, textures and sounds")

add_custom_command(OUTPUT ${ZOZ_RESOURCES}/LICENSE-DejaVu.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${ZOZ_DEJAVU_COPYRIGHT} ${ZOZ_RESOURCES}/LICENSE-DejaVu.txt
  DEPENDS ${ZOZ_DEJAVU_COPYRIGHT})

add_custom_target(resources ALL DEPENDS ${font_outputs} ${art_stamp} ${ZOZ_RESOURCES}/LICENSE-DejaVu.txt)
