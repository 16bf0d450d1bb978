// The two layouts of a project file's body. The current one ends with the documents and then
// the project-wide settings with their directories; the earlier one held the settings without
// directories before the documents. The title in the file's head tells them apart, and the
// reader is told which one it reads; nothing else in the process remembers it.
#pragma once

enum class PrxLayout { Current, Older };
