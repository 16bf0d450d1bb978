// The linker's record for a project, filled from the project's linker option set: flags,
// maxima, memory maps, segment attributes and locations, what the absolute file and the map
// hold, and the output and map names. The object and library lists start empty; the link step
// appends to them. The record points into this object, which must outlive the linker's call.
#pragma once

#include <string>

#include "host_callbacks.h"
#include "link_lists.h"
#include "prj_info.h"
#include "records.h"

// The absolute-file format positions of the linker set.
enum AbsFormatChoice : int { ABS_FORMAT_OMF = 0, ABS_FORMAT_HEX = 1, ABS_FORMAT_AOMF = 2 };

class ProjectLinkRecord {
public:
    // `library_path` is the IDE options' Lib directories, as the linker searches them.
    ProjectLinkRecord(const CPrjInfo& project, const std::string& library_path,
                      const HostCallbacks& callbacks);
    ProjectLinkRecord(const ProjectLinkRecord&) = delete;
    ProjectLinkRecord& operator=(const ProjectLinkRecord&) = delete;

    void AddObject(const std::string& path);
    void AddLibrary(const std::string& path);

    const LinkFileSetStruct& Record() const { return Link; }

private:
    LinkListStorage Storage;
    NodeChain<NameListNode> Objects;
    NodeChain<NameListNode> Libraries;
    LinkFileSetStruct Link{};
};

// The record's output format for the set's format position: OMF-XA the record form (2), Intel
// Hex 386 the hex form (1), AOMF-XA the ASCII form (3); any other position 0.
uint32_t link_output_format(int abs_format);
