# Writes the sound catalogue, the text asset "audio", from the clip files under assets/audio/:
# every clip's short name and the folder it lies in. It is written again when clips come or go.
set(ZORBIX_TEXT_OUT ${CMAKE_BINARY_DIR}/text)
set(audio_root ${ZORBIX_ASSETS_DIR}/audio)
file(GLOB_RECURSE clips CONFIGURE_DEPENDS RELATIVE ${audio_root}
    ${audio_root}/*.ogg ${audio_root}/*.wav ${audio_root}/*.mp3)
list(SORT clips)

set(entries "")
set(seen "")
foreach(clip ${clips})
    get_filename_component(name ${clip} NAME_WE)
    get_filename_component(folder ${clip} DIRECTORY)
    if(NOT name MATCHES "^[A-Za-z0-9_-]+$" OR NOT folder MATCHES "^[A-Za-z0-9_/-]*$")
        message(FATAL_ERROR "assets/audio/${clip}: a sound's name and folder take letters, digits, _ and - only")
    endif()
    if(name IN_LIST seen)
        message(FATAL_ERROR "assets/audio/${clip}: another clip already has the name ${name}")
    endif()
    list(APPEND seen ${name})
    if(folder)
        string(APPEND folder "/")
    endif()
    string(APPEND entries "    <AudioFile>\n      <fileName>${name}</fileName>\n"
        "      <fullPath>${folder}</fullPath>\n    </AudioFile>\n")
endforeach()

file(CONFIGURE OUTPUT ${ZORBIX_TEXT_OUT}/audio.xml CONTENT
"<?xml version=\"1.0\" encoding=\"utf-8\"?>
<AudioSerialization>
  <files>
${entries}  </files>
</AudioSerialization>
" @ONLY)
target_compile_definitions(platform PRIVATE ZORBIX_TEXT_DIR="${ZORBIX_TEXT_OUT}")
