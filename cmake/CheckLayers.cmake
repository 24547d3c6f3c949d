# Fails the build when a lower layer includes a header of a higher one.
function(check_layer folder allowed)
    file(GLOB_RECURSE files ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include \"")
        list(FILTER includes EXCLUDE REGEX "\"(${allowed})/")
        if(includes)
            message(SEND_ERROR "${file} may include only from ${allowed}: ${includes}")
        endif()
    endforeach()
endfunction()

check_layer(engine "engine")
check_layer(sdk "engine|sdk")
