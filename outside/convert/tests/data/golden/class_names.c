/*
 * Class names gain the struct keyword, and the local declared through the typedef Place is written
 * as struct Point.
 */
#line 1 "class_names.c"
struct Node;
int depth__FPC4Node(const struct Node *node);
struct Node {
    struct Node *next;
    int value;
};
struct Point {
    int x;
    int y;
};
struct Point origin;
typedef struct Point Place;
int depth__FPC4Node(const struct Node *node)
{
    struct Point here = origin;
    return node ? 1 + depth__FPC4Node(node->next) + here.x : 0;
}
