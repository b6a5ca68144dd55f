//# allFunctionsCalledOnLoad
// (Put before the module's script: the browser compiles its functions as it
// loads the file, not one by one as they are first called; most of them run
// as the page starts.)
