// The steps of a function definition that the grammar's function actions run in turn.
#pragma once

struct CompileRun;

void function_body_start(CompileRun& run);
// `arg` is handed to the tail's code unchanged: the function's frame size.
void function_body_end(CompileRun& run, long arg);
void old_style_params_end(CompileRun& run);
void param_frame_start(CompileRun& run);

void label_goto(CompileRun& run, const char* name);
void labels_check(CompileRun& run);

void block_close(CompileRun& run, long flag);
void block_end_scope(CompileRun& run, int level);
