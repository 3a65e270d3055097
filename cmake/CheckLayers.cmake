# Fails the build when a source includes a layer above its own, or when the editor's logic
# includes a widget. Run as: cmake -DSOURCE_DIR=<src> -P CheckLayers.cmake
#
# Layers from the bottom: a file may include its own layer and the layers below it. Widgets live
# in ui/ folders and in desktop/ (the platform's Qt implementations, linked only by the
# application): a widget may include its own layer's and lower layers' widgets too; logic never
# includes a widget.
set(layers model platform iconfile import tools edit dialogs convert editor desktop)

file(GLOB_RECURSE sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
foreach(source ${sources})
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${source}")
    string(REGEX MATCH "^[^/]+" folder "${relative}")
    list(FIND layers "${folder}" rank)
    if(rank EQUAL -1)
        list(APPEND faults "${relative}: folder '${folder}' is not a layer")
        continue()
    endif()
    set(widget FALSE)
    if(relative MATCHES "/ui/" OR folder STREQUAL "desktop")
        set(widget TRUE)
    endif()
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        if(NOT widget AND line MATCHES "[<\"]QtWidgets/")
            list(APPEND faults "${relative}: logic includes a widget header: ${line}")
        elseif(line MATCHES "\"([^/\"]+)/[^\"]*\"")
            set(target "${CMAKE_MATCH_1}")
            list(FIND layers "${target}" targetRank)
            if(targetRank GREATER rank)
                list(APPEND faults "${relative}: ${folder} includes the higher layer ${target}: ${line}")
            elseif(NOT widget AND (line MATCHES "\"[^\"]*/ui/" OR target STREQUAL "desktop"))
                list(APPEND faults "${relative}: logic includes a widget: ${line}")
            endif()
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Layer check failed:\n  ${text}")
endif()
