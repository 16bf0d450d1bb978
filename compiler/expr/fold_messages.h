// The messages of a fold of constants whose kind depends on where its value stands: a fold C
// gives no value (301) and a division or remainder by the constant 0 (62) are errors in a
// constant expression and warnings elsewhere, and 301 says nothing in an operand that is not
// evaluated (that of sizeof, the arm a constant condition does not choose). Without the
// integral promotions a node of constants folds as the tree is built, before it is known where
// it stands: such a fold carries these messages in the leaf it makes, and the walk gives them
// where it takes that leaf's value, as it gives them where it folds.
#pragma once

struct CompileRun;
struct TreeNode;

namespace fold_message {
inline constexpr unsigned char kWithoutValue = 1;   // 301
inline constexpr unsigned char kZeroDivisor = 2;    // 62
}  // namespace fold_message

// Reports `message` (a fold_message) as where the value stands now tells, or carries it while
// a fold is made as the tree is built. True where it is an error.
bool fold_message_met(CompileRun& run, unsigned char message);

// The messages `leaf` carries, reported (or carried on) where the walk takes its value. A
// division by zero where the value is needed while compiling leaves the leaf without one, as
// the walk's fold refuses it.
void tree_give_fold_messages(CompileRun& run, TreeNode& leaf);

// While it lives, folds are made as the tree is built: the messages met are carried, and
// `carried` tells them for the leaf the fold makes.
class FoldAsBuilt {
public:
    explicit FoldAsBuilt(CompileRun& run);
    ~FoldAsBuilt();
    FoldAsBuilt(const FoldAsBuilt&) = delete;
    FoldAsBuilt& operator=(const FoldAsBuilt&) = delete;

    unsigned char carried() const;

private:
    CompileRun& run_;
    unsigned char outer_;
};
