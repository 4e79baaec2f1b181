# The fonts that come with the program. Qt Quick 6.4 cannot ask a font for a feature, and Vollkorn draws
# old-style figures unless asked, so the serif is a copy of Vollkorn SemiBold whose digits are lining ones:
# see tools/lining-serif.py. The fonts stand in a folder found from the programs' own, in the same place in
# the build folder as where they are installed, and the shell adds them as it opens the window.
include(GNUInstallDirs)
set(SETTEE_FONTS_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/settee/fonts)
file(RELATIVE_PATH SETTEE_FONTS_FROM_PROGRAMS /${CMAKE_INSTALL_BINDIR} /${SETTEE_FONTS_INSTALL_DIR})
cmake_path(ABSOLUTE_PATH SETTEE_FONTS_FROM_PROGRAMS BASE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} NORMALIZE
    OUTPUT_VARIABLE SETTEE_FONTS_DIR)
set(SETTEE_SERIF ${SETTEE_FONTS_DIR}/SetteeSerif-SemiBold.ttf)

function(settee_has_font_tools result python)
    execute_process(COMMAND ${python} -c "import fontTools" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(failed)
        set(${result} FALSE PARENT_SCOPE)
    endif()
endfunction()

# Builds the fonts before the target, and tells its sources where to find them.
function(settee_add_fonts target)
    # Debian's fontTools serves Debian's own python3, which need not be the first on the PATH.
    find_program(SETTEE_FONT_PYTHON python3 HINTS /usr/bin VALIDATOR settee_has_font_tools REQUIRED
        DOC "A Python with fontTools (Debian: python3-fonttools)")
    find_file(SETTEE_VOLLKORN Vollkorn-SemiBold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/vollkorn vollkorn REQUIRED DOC "Vollkorn SemiBold (Debian: fonts-vollkorn)")
    set(script ${PROJECT_SOURCE_DIR}/tools/lining-serif.py)
    add_custom_command(OUTPUT ${SETTEE_SERIF}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${SETTEE_FONTS_DIR}
        COMMAND ${SETTEE_FONT_PYTHON} ${script} ${SETTEE_VOLLKORN} ${SETTEE_SERIF}
        DEPENDS ${script} ${SETTEE_VOLLKORN}
        COMMENT "Giving the serif lining figures"
        VERBATIM)
    add_custom_target(${target}_fonts DEPENDS ${SETTEE_SERIF})
    add_dependencies(${target} ${target}_fonts)
    target_compile_definitions(${target} PRIVATE SETTEE_FONTS_FROM_PROGRAMS="${SETTEE_FONTS_FROM_PROGRAMS}")
endfunction()
