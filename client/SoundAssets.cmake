# Builds the sound clips with tools/make_sounds.sh and embeds them under qrc:/Zelbar/assets/.
set(ZELBAR_SOUND_NAMES
    "BGM/title" "BGM/searching" "BGM/match"
    "SFX/Common/Switch sounds 2" "SFX/Title/match-found" "SFX/Match/start-count"
    "SFX/Match/match-start" "SFX/Match/touch-token" "SFX/Match/put-token1" "SFX/Match/win"
    "SFX/Match/lose" "SFX/Match/draw" "SFX/Match/perfect-game" "SFX/Match/grade-up"
    "SFX/Match/grade-down" "SFX/Match/DiceMove/teleport")
set(ZELBAR_SOUND_DIR "${CMAKE_CURRENT_BINARY_DIR}/assets")
set(ZELBAR_SOUND_FILES "")
foreach(name IN LISTS ZELBAR_SOUND_NAMES)
  list(APPEND ZELBAR_SOUND_FILES "${ZELBAR_SOUND_DIR}/${name}.wav")
endforeach()
find_program(SOX_PROGRAM sox REQUIRED)
add_custom_command(
  OUTPUT ${ZELBAR_SOUND_FILES}
  COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/tools/make_sounds.sh" "${ZELBAR_SOUND_DIR}"
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tools/make_sounds.sh"
  COMMENT "Making the sound clips"
  VERBATIM)
qt_add_resources(zelbar_client_lib zelbar_sounds
  PREFIX "/Zelbar/assets"
  BASE "${ZELBAR_SOUND_DIR}"
  FILES ${ZELBAR_SOUND_FILES})
