// Part of every program of a sanitized build.

/// Libraries that never free what they hold at exit. No leak of our own belongs here.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:_dri.so\n"
           "leak:libharfbuzz.so\n";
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
