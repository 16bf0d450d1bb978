// Uses class names without a keyword, before and after the class is defined.
class Node;
int depth(const Node *node);

class Node {
public:
    Node *next;
    int value;
};

struct Point {
    int x;
    int y;
};
struct Point origin;
typedef struct Point Place;

int depth(const Node *node)
{
    Place here = origin;
    return node ? 1 + depth(node->next) + here.x : 0;
}
