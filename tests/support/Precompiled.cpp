// Compiles the header image the test executables share.
