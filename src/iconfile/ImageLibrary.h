#pragma once

#include <QString>

// The version of the FreeImage library the program runs with, as it reports it ("3.18.0").
QString imageLibraryVersion();
