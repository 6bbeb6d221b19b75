// The decorative pictures live in this library's Qt resources; the library needs one
// source of its own to carry them into the programs.
