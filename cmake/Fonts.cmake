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

# Stops with what to install. tools/install-packages.sh stays the one place that installs anything.
function(settee_font_step_needs problem package variable)
    message(FATAL_ERROR "${problem} On Debian, install ${package}; tools/install-packages.sh installs it with "
        "everything else that the build needs. Elsewhere, name one with -D${variable}=...")
endfunction()

# Builds the fonts before the target, and tells its sources where to find them.
function(settee_add_fonts target)
    # Debian's fontTools serves Debian's own python3, which need not be the first on the PATH.
    find_program(SETTEE_FONT_PYTHON python3 HINTS /usr/bin VALIDATOR settee_has_font_tools
        DOC "A Python with fontTools (Debian: python3-fonttools)")
    set(has_font_tools TRUE)
    if(SETTEE_FONT_PYTHON)
        # A Python named with -D is not validated by the search.
        settee_has_font_tools(has_font_tools ${SETTEE_FONT_PYTHON})
    endif()
    if(NOT SETTEE_FONT_PYTHON OR NOT has_font_tools)
        unset(SETTEE_FONT_PYTHON CACHE)
        settee_font_step_needs("The serif is made with fontTools, and no python3 here can import it."
            python3-fonttools SETTEE_FONT_PYTHON)
    endif()
    find_file(SETTEE_VOLLKORN Vollkorn-SemiBold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
        PATH_SUFFIXES truetype/vollkorn vollkorn DOC "Vollkorn SemiBold (Debian: fonts-vollkorn)")
    if(NOT EXISTS "${SETTEE_VOLLKORN}")
        unset(SETTEE_VOLLKORN CACHE)
        settee_font_step_needs("The serif is made from Vollkorn-SemiBold.ttf, which is not installed."
            fonts-vollkorn SETTEE_VOLLKORN)
    endif()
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
