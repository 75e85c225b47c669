// Empty on purpose: its targets exist to build the precompiled headers the other targets share.
