// In a build with AddressSanitizer, libraries opened at run time are never
// unloaded. The graphics driver that SDL opens for OpenGL keeps blocks for the
// life of the process and is unloaded when the window closes; its blocks then
// look leaked, from code LeakSanitizer can no longer name, so neither a
// suppression nor a reader of the report could tell them from ours. Kept
// loaded, the driver's blocks stay reachable and any leak report names its
// library. This definition takes the place of the C library's for the whole
// program; ordinary builds do not have it.
#if defined(__SANITIZE_ADDRESS__)

extern "C" int dlclose(void*) { return 0; }

#endif
