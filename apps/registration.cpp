// Registers the built-in applications with the program registry at start.
