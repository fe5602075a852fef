# Sources are UTF-8 so that captions and markers read as the characters they are;
# the program handles every text as code-page-936 bytes, so narrow literals are
# compiled to those bytes.
function(qp_cp936_literals target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP936)
    elseif(MSVC)
        target_compile_options(${target} PRIVATE /source-charset:utf-8 /execution-charset:.936)
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Clang compiles literals to UTF-8 only, so it is given copies of the sources with
        # every non-ASCII literal written as escapes of its code-page-936 bytes. Deferred to
        # the end of the directory, so that sources added after this call are converted too.
        cmake_language(EVAL CODE
            "cmake_language(DEFER CALL _qp_cp936_escaped_sources [[${target}]])")
    else()
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER_ID} cannot compile literals to code page 936")
    endif()
endfunction()

function(_qp_cp936_escaped_sources target)
    find_program(QP_PERL perl REQUIRED)
    find_program(QP_ICONV iconv REQUIRED)  # run by the script
    set(script ${PROJECT_SOURCE_DIR}/cmake/cp936_literals.pl)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(compiled)
    set(original_dirs)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR source MATCHES "^\\$<")
            list(APPEND compiled ${source})
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE
                   OUTPUT_VARIABLE original)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${original} NORMALIZE inside)
        if(inside)
            cmake_path(RELATIVE_PATH original BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
                       OUTPUT_VARIABLE relative)
        else()
            cmake_path(GET original FILENAME relative)
        endif()
        # One copy per target, so that a source in two targets makes no clashing rules.
        set(escaped ${PROJECT_BINARY_DIR}/cp936/${target}/${relative})
        cmake_path(GET escaped PARENT_PATH escaped_dir)
        file(MAKE_DIRECTORY ${escaped_dir})
        add_custom_command(
            OUTPUT ${escaped}
            COMMAND ${QP_PERL} ${script} ${original} ${escaped} ${escaped}.d ${PROJECT_SOURCE_DIR}
            DEPENDS ${original} ${script}
            DEPFILE ${escaped}.d
            COMMENT "Code-page-936 literals of ${relative}"
            VERBATIM)
        list(APPEND compiled ${escaped})
        cmake_path(GET original PARENT_PATH original_dir)
        list(APPEND original_dirs ${original_dir})
    endforeach()
    set_property(TARGET ${target} PROPERTY SOURCES ${compiled})
    # A quoted include is looked up beside the including file first; the copy lives elsewhere.
    list(REMOVE_DUPLICATES original_dirs)
    foreach(dir IN LISTS original_dirs)
        target_compile_options(${target} PRIVATE "SHELL:-iquote ${dir}")
    endforeach()
endfunction()
