#pragma once
// Windows of this folder whose content is not built yet: each is its own class with its
// caption, and says so on its face. A window that gets built moves to a file of its own.
#include "shell/window_base.h"
