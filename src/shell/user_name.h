#pragma once
// The name of the user logged on, as the documents and the start-up record print it.
#include <QString>

// The user logged on, or "Unknown".
QString GetWinUserName();
