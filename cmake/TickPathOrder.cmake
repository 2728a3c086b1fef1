# The game clock wakes the desktop program once a second, after the rest of the machine has had
# the caches and the address translation buffers to itself, so a tick costs what the lines and
# pages of code it touches cost to fetch again more than what its instructions cost to run.
# Its hundred-odd functions, listed in src/app/tick-path.order (bench/tick-path-order writes
# the list), are placed side by side by lld: eleven pages of code in place of forty.
#
# Only in an optimised build that lld can link (no link-time optimisation, no sanitizers);
# elsewhere the program links as before. Names in the list that the program no longer has
# are skipped without a word, so a stale list costs only speed.
option(MERO_TICK_ORDER "Place the clock tick's functions side by side (lld)" ON)

set(MERO_TICK_ORDER_FILE "${PROJECT_SOURCE_DIR}/src/app/tick-path.order")
set(MERO_TICK_ORDER_LINK_OPTIONS "")
if(MERO_TICK_ORDER AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT EMSCRIPTEN
   AND NOT CMAKE_INTERPROCEDURAL_OPTIMIZATION AND NOT MERO_SANITIZE AND NOT MERO_TSAN
   AND NOT MERO_FUZZ)
    include(CheckLinkerFlag)
    set(order_options -fuse-ld=lld "-Wl,--symbol-ordering-file=${MERO_TICK_ORDER_FILE}"
                      -Wl,--no-warn-symbol-ordering)
    check_linker_flag(CXX "${order_options}" MERO_LINKER_ORDERS_SYMBOLS)
    if(MERO_LINKER_ORDERS_SYMBOLS)
        # Each function in a section of its own, which is what the linker moves.
        add_compile_options(-ffunction-sections)
        set(MERO_TICK_ORDER_LINK_OPTIONS ${order_options})
    endif()
endif()

# Links TARGET with the tick's functions side by side where this build can.
function(mero_order_tick_path target)
    if(MERO_TICK_ORDER_LINK_OPTIONS)
        target_link_options(${target} PRIVATE ${MERO_TICK_ORDER_LINK_OPTIONS})
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${MERO_TICK_ORDER_FILE}")
    endif()
endfunction()
