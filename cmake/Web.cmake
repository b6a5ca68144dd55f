# The web edition, built with emscripten (emcmake cmake): the platform layer
# and the game as the desktop has them, the web host, and the page around
# them, into one static folder. The pictures, the translation tables and
# the letters of the fonts are made by a native build, whose makers run on this machine: name its folder
# with -DSECTOR_NATIVE_BUILD (./web.sh builds both).
set(SECTOR_NATIVE_BUILD "" CACHE PATH "The native build whose pictures, translation tables and letters the page embeds")
set(NATIVE_PICTURE_INDEX ${SECTOR_NATIVE_BUILD}/assets/FilesApartIndex.cpp)
set(NATIVE_PICTURE_BYTES ${SECTOR_NATIVE_BUILD}/assets/pictures.bin)
set(NATIVE_TABLES ${SECTOR_NATIVE_BUILD}/shell/l10n/TextTables.cpp)
set(NATIVE_GLYPHS ${SECTOR_NATIVE_BUILD}/shell/web/maker/GlyphTables.cpp)
set(NATIVE_ICON ${SECTOR_NATIVE_BUILD}/assets/icon.ico)
foreach(made ${NATIVE_PICTURE_INDEX} ${NATIVE_PICTURE_BYTES} ${NATIVE_TABLES} ${NATIVE_GLYPHS} ${NATIVE_ICON})
    if(NOT EXISTS ${made})
        message(FATAL_ERROR "The web build embeds ${made}: build the native targets pictures_apart, "
                            "text_tables and glyph_tables first and name that build with -DSECTOR_NATIVE_BUILD=<folder>")
    endif()
endforeach()

# Debian's emscripten finds its JavaScript modules, which the link step
# runs, only there.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The pictures' bytes come beside the module (pictures.bin), which the
# browser then compiles sooner; the module knows where each lies.
add_library(sector_assets STATIC assets/Pictures.cpp assets/FilesApart.cpp ${NATIVE_PICTURE_INDEX})
target_include_directories(sector_assets PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sector_assets PUBLIC sector_vcl PRIVATE sector_warnings)

add_library(sector_l10n_tables STATIC shell/l10n/TextTable.cpp ${NATIVE_TABLES})
target_include_directories(sector_l10n_tables PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(sector_l10n_tables PRIVATE sector_warnings)

# What a web server hosts: the page and the module, nothing of the build.
set(SITE ${CMAKE_BINARY_DIR}/site)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS shell/web/*.cpp)
set(WEB_EXPORTS _malloc _free _web_take_pictures _web_start _web_resize _web_pointer _web_key _web_paint _web_leave _web_where _web_repaint)
list(JOIN WEB_EXPORTS "," WEB_EXPORTS)
# The message and input boxes wait for the player inside a handler. Where
# the browser can suspend the module (WebAssembly.Suspending), the page
# does so by the imports' and exports' own names (exports.js keeps them
# unminified); elsewhere it loads the module built to unwind and rewind its
# own stack there, which is larger and slower to start. The first one's
# script goes into the page's own (below), the other's is fetched when
# needed.
set(SECTOR_ONE_NAME SectorOne)
set(SECTOR_ONE_UNWINDING_NAME SectorOneUnwinding)
set(SECTOR_ONE_FOLDER ${CMAKE_BINARY_DIR}/module)
set(SECTOR_ONE_UNWINDING_FOLDER ${SITE})
foreach(variant sector-one sector-one-unwinding)
    string(TOUPPER ${variant} VARIANT)
    string(REPLACE "-" "_" VARIANT ${VARIANT})
    add_executable(${variant} ${WEB_SOURCES} ${NATIVE_GLYPHS})
    target_link_libraries(${variant} PRIVATE sector_app sector_l10n_tables sector_warnings)
    set_target_properties(${variant} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${${VARIANT}_FOLDER})
    target_link_options(${variant} PRIVATE
        -sMODULARIZE=1 -sEXPORT_NAME=${${VARIANT}_NAME} -sENVIRONMENT=web
        # Memory grows as the game needs it: a large block up front makes the
        # browser collect its garbage in full while the game starts.
        -sINITIAL_MEMORY=16777216 -sALLOW_MEMORY_GROWTH=1
        # No file system: the saves live in the browser's storage, a file
        # downloaded or opened passes through memory. The glue keeps only
        # what the page uses, which the browser loads and runs sooner.
        -sFILESYSTEM=0 -sSUPPORT_ERRNO=0 -sDYNAMIC_EXECUTION=0 -sTEXTDECODER=2
        # No main: the page starts the game (web_start), and a main that
        # returned would end the runtime by throwing as it starts.
        --no-entry
        "-sINCOMING_MODULE_JS_API=[instantiateWasm]"
        -sEXPORTED_FUNCTIONS=${WEB_EXPORTS}
        -sEXPORTED_RUNTIME_METHODS=ccall,allocateUTF8
        --extern-pre-js ${PROJECT_SOURCE_DIR}/shell/web/page/eager.js)
    set_property(TARGET ${variant} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/shell/web/page/eager.js)
    add_dependencies(${variant} page)
endforeach()
target_link_options(sector-one PRIVATE -lexports.js)
target_link_options(sector-one-unwinding PRIVATE -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=262144
    -sASYNCIFY_IMPORTS=page_message,page_input,page_open_file,page_choose_game)

# The page: our own HTML around the module, the game's icon, and for its
# dialogs the font of the desktop edition from Debian's packages, DejaVu
# Sans cut down to the letters the game writes (its licence allows changes
# under its own name). The canvas's text comes with the module, drawn from
# the same packages' DejaVu Sans and Liberation Sans Narrow: their licences
# go with the page.
set(PAGE_FILES index.html page.css)
set(PAGE_OUTPUTS)
foreach(f ${PAGE_FILES})
    add_custom_command(OUTPUT ${SITE}/${f}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/shell/web/page/${f} ${SITE}/${f}
        DEPENDS ${PROJECT_SOURCE_DIR}/shell/web/page/${f} VERBATIM)
    list(APPEND PAGE_OUTPUTS ${SITE}/${f})
endforeach()
# The page's script with the module's loader before it: one script that
# runs as soon as the page is read (a script added by a script may wait
# until the page has been drawn once), and the module beside it.
add_custom_command(OUTPUT ${SITE}/page.js ${SITE}/sector-one.wasm
    COMMAND ${CMAKE_COMMAND} -DOUT=${SITE}/page.js
            -DPARTS=${SECTOR_ONE_FOLDER}/sector-one.js,${PROJECT_SOURCE_DIR}/shell/web/page/page.js
            -P ${PROJECT_SOURCE_DIR}/cmake/Concatenate.cmake
    COMMAND ${CMAKE_COMMAND} -E copy ${SECTOR_ONE_FOLDER}/sector-one.wasm ${SITE}/sector-one.wasm
    DEPENDS sector-one ${PROJECT_SOURCE_DIR}/shell/web/page/page.js ${PROJECT_SOURCE_DIR}/cmake/Concatenate.cmake
    VERBATIM)
add_custom_target(page_script ALL DEPENDS ${SITE}/page.js ${SITE}/sector-one.wasm)
add_custom_command(OUTPUT ${SITE}/pictures.bin
    COMMAND ${CMAKE_COMMAND} -E copy ${NATIVE_PICTURE_BYTES} ${SITE}/pictures.bin
    DEPENDS ${NATIVE_PICTURE_BYTES} VERBATIM)
list(APPEND PAGE_OUTPUTS ${SITE}/pictures.bin)
# By the name browsers look for on their own, for any file of the site.
add_custom_command(OUTPUT ${SITE}/favicon.ico
    COMMAND ${CMAKE_COMMAND} -E copy ${NATIVE_ICON} ${SITE}/favicon.ico DEPENDS ${NATIVE_ICON} VERBATIM)
list(APPEND PAGE_OUTPUTS ${SITE}/favicon.ico)

find_program(SECTOR_PYFTSUBSET pyftsubset REQUIRED)
set(DEJAVU /usr/share/fonts/truetype/dejavu)
include(${PROJECT_SOURCE_DIR}/cmake/Letters.cmake)
list(TRANSFORM SECTOR_LETTERS PREPEND "U+" OUTPUT_VARIABLE FONT_LETTERS)
list(JOIN FONT_LETTERS "," FONT_LETTERS)
set(FONTS ${SITE}/fonts)
foreach(face DejaVuSans DejaVuSans-Bold)
    add_custom_command(OUTPUT ${FONTS}/${face}.ttf
        COMMAND ${CMAKE_COMMAND} -E make_directory ${FONTS}
        COMMAND ${SECTOR_PYFTSUBSET} ${DEJAVU}/${face}.ttf --unicodes=${FONT_LETTERS} --drop-tables+=FFTM
                --output-file=${FONTS}/${face}.ttf
        DEPENDS ${DEJAVU}/${face}.ttf VERBATIM)
    list(APPEND PAGE_OUTPUTS ${FONTS}/${face}.ttf)
endforeach()
set(FONT_COPIES
    /usr/share/doc/fonts-dejavu-core/copyright:LICENSE-DejaVu.txt
    /usr/share/doc/fonts-liberation/copyright:LICENSE-Liberation.txt)
foreach(copy ${FONT_COPIES})
    string(REPLACE ":" ";" source_and_name ${copy})
    list(GET source_and_name 0 from)
    list(GET source_and_name 1 to)
    add_custom_command(OUTPUT ${FONTS}/${to}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${FONTS}
        COMMAND ${CMAKE_COMMAND} -E copy ${from} ${FONTS}/${to}
        DEPENDS ${from} VERBATIM)
    list(APPEND PAGE_OUTPUTS ${FONTS}/${to})
endforeach()
add_custom_target(page ALL DEPENDS ${PAGE_OUTPUTS})
