// A library that loads but exports none of the tools' entries: a test puts it in place of a
// tool to see the host's answer to a missing entry.
extern "C" __attribute__((visibility("default"))) int fake_without_entry()
{
    return 0;
}
