// The gallery's pictures of the Options sheet and of Find in Files.
#pragma once

#include <filesystem>
#include <functional>

class CIdeApp;
class QDialog;

// Photographs the screen under a name.
using ShootScreen = std::function<void(const char* name)>;
// Queues the answer to the next dialog the IDE runs.
using QueueDialogAnswer = std::function<void(std::function<int(QDialog&)> answer)>;

// The three Options pages (the colour list open, a directory row in edit), then Find in Files
// over `folder` with its expression menu, and its lines in the output bar.
void shoot_options_and_find_in_files(const ShootScreen& shoot, CIdeApp& app,
                                     const QueueDialogAnswer& queue,
                                     const std::filesystem::path& folder);
