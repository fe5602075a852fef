# Sources are UTF-8 so that captions and markers read as the characters they are;
# the program handles every text as code-page-936 bytes, so narrow literals are
# compiled to those bytes.
function(qp_cp936_literals target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP936)
    elseif(MSVC)
        target_compile_options(${target} PRIVATE /source-charset:utf-8 /execution-charset:.936)
    else()
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER_ID} cannot compile literals to code page 936")
    endif()
endfunction()
