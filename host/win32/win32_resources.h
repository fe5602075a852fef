#pragma once

// Resource ids shared by the resource script and the code (plain macros: the resource
// compiler reads this file too).
#define QP_APP_ICON 1
#define QP_APP_MANIFEST 1
