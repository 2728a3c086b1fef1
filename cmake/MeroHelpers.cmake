# Small helpers shared by the folders' CMakeLists.txt files.

# Adds every direct subfolder of DIR that holds a CMakeLists.txt, in name order,
# and then the nested ones (so src/platform comes before src/platform/headless).
function(mero_add_subfolders dir)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${dir}/*/CMakeLists.txt")
    list(SORT lists)
    foreach(list_file IN LISTS lists)
        get_filename_component(folder "${list_file}" DIRECTORY)
        add_subdirectory("${folder}")
    endforeach()
endfunction()

# A static library made of every .cpp file of the calling folder and of the named subfolders
# (the parts of a layer that builds as one library).
#   mero_folder_library(NAME [PARTS subfolder...] [LINKS lib...])
function(mero_folder_library name)
    cmake_parse_arguments(ARG "" "" "PARTS;LINKS" ${ARGN})
    set(patterns "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    foreach(part IN LISTS ARG_PARTS)
        list(APPEND patterns "${CMAKE_CURRENT_SOURCE_DIR}/${part}/*.cpp")
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(ARG_LINKS)
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    endif()
endfunction()

# A GoogleTest executable made of every .cpp file of the calling folder,
# registered with CTest case by case.
#   mero_folder_tests(NAME [LINKS lib...])
function(mero_folder_tests name)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                         PROPERTIES ENVIRONMENT "MERO_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                         DISCOVERY_TIMEOUT 60)
endfunction()
