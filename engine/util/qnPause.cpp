/*
 * Walks a node's tree depth first, each parent before its children; the node must not be null.
 */
#include "engine/util/qnPause.h"

#include "runtime/scene/Node.h"

void pauseRecursive(rt::Node* node)
{
    node->pause();
    for (rt::Node* child : node->getChildren())
        pauseRecursive(child);
}

void resumeRecursive(rt::Node* node)
{
    node->resume();
    for (rt::Node* child : node->getChildren())
        resumeRecursive(child);
}
