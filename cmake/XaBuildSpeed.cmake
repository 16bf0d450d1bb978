# How the tree builds quickly on a small machine: ccache when it is installed, the fastest linker
# the compiler can use, and debug information of line tables only, which is all a sanitizer
# report or a backtrace needs. None of them is required; without them the build is the same.

# ccache, unless a launcher is given. Precompiled headers are cached only when ccache may skip
# its checks of their macros and time stamps.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(XA_CCACHE ccache)
    if(XA_CCACHE)
        find_program(XA_ENV env)
        set(launcher ${XA_CCACHE})
        if(XA_ENV)
            set(launcher ${XA_ENV} CCACHE_SLOPPINESS=pch_defines,time_macros ${XA_CCACHE})
        endif()
        set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
        set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    endif()
endif()

# lld, else gold, else the compiler's default linker.
include(CheckLinkerFlag)
foreach(linker lld gold)
    check_linker_flag(CXX -fuse-ld=${linker} XA_LINKER_${linker})
    if(XA_LINKER_${linker})
        add_link_options(-fuse-ld=${linker})
        break()
    endif()
endforeach()

# Comes after the build type's -g on the command line, so it wins.
add_compile_options(-g1)
