// The loadable module: its code is the plug-in library, linked in whole; the
// version script exports the seven entry points of exports.h.
