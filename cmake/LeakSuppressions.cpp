// Part of every program of a sanitized build.

/// Libraries that never free what they hold at exit. No leak of our own belongs here.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:_dri.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libdbus-1.so\n";
}

/// This compiler's sanitizers misread the dynamic thread-local storage of the C library, which can crash the leak check
/// at exit once a library with thread-local data has been loaded at run time. The static storage is still searched.
/// A program that needs options of its own defines them in full.
extern "C" __attribute__((weak)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Keeps every library loaded: the leaks of one that has been unloaded can no longer be told by its name.
extern "C" int dlclose(void*)
{
    return 0;
}
