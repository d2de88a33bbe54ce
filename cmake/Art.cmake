# Bakes every atlas under assets/art/ (a folder with an atlas.yaml) into build/art/ at build time.
# Each atlas reruns only when its manifest or one of its SVG files changed.
set(ZORBIX_ART_OUT ${CMAKE_BINARY_DIR}/art)
file(GLOB ZORBIX_ATLAS_MANIFESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*/atlas.yaml)

set(ZORBIX_ATLAS_SHEETS)
foreach(manifest ${ZORBIX_ATLAS_MANIFESTS})
    get_filename_component(folder ${manifest} DIRECTORY)
    get_filename_component(atlas ${folder} NAME)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.svg)
    set(sheet ${ZORBIX_ART_OUT}/${atlas}.atlas)
    add_custom_command(
        OUTPUT ${sheet}
        COMMAND zorbix-art-bake ${manifest} ${ZORBIX_ART_OUT}
        DEPENDS zorbix-art-bake ${manifest} ${sources}
        COMMENT "Baking the ${atlas} atlas"
        VERBATIM)
    list(APPEND ZORBIX_ATLAS_SHEETS ${sheet})
endforeach()

add_custom_target(art ALL DEPENDS ${ZORBIX_ATLAS_SHEETS})
target_compile_definitions(platform PRIVATE ZORBIX_ART_DIR="${ZORBIX_ART_OUT}")
add_dependencies(zorbix art)
add_dependencies(zorbix_tests art zorbix-art-bake)
target_compile_definitions(zorbix_tests PRIVATE
    ZORBIX_ART_DIR="${ZORBIX_ART_OUT}" ZORBIX_ART_BAKER="$<TARGET_FILE:zorbix-art-bake>")
