#ifdef __SANITIZE_ADDRESS__

// The GL driver keeps memory to the end. Once it is unloaded that looks like a leak of nobody's, so it stays loaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
