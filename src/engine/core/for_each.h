#pragma once

// ENGINE_FOR_EACH(M, a, b, c) expands to M(a) M(b) M(c), for up to 80 arguments. It lets a declaration name each of
// its members once and get both the member and its name as text.
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_RESCAN(ENGINE_FOR_EACH_STEP(macro, __VA_ARGS__)))

#define ENGINE_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_STEP
#define ENGINE_PARENS ()

#define ENGINE_RESCAN(...) ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(__VA_ARGS__))))
#define ENGINE_RESCAN_16(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) __VA_ARGS__
