/*
 * Grows a network of corridors by mutual recursion and writes it straight into the caller's cells.
 * Generate resets the state and seeds the random numbers, CreateEdges picks a direction and length
 * at a node, TryCreateEdge tests the corridor, and SaveEdge carves it before its far end is grown
 * in turn. Edges enter themselves in their nodes' lists, which CreateEdges counts and HasPathTo
 * walks. The two stores own the nodes and edges; the other lists hold plain pointers into them.
 */
#include "tile_maze/grid/GridGenerator.h"

#include <algorithm>

#include "helpers/Extensions.h"
#include "platform/core/Log.h"

using Platform::Log;

namespace
{
constexpr const char* NO_DIRECTION_ERROR = "A maze corridor needs a direction";
constexpr EDirection ALL_DIRECTIONS[] = {EDirection::Up, EDirection::Down, EDirection::Right,
                                         EDirection::Left};

void Step(EDirection direction, int length, int& x, int& y)
{
    switch (direction)
    {
    case EDirection::Up:
        y += length;
        break;
    case EDirection::Down:
        y -= length;
        break;
    case EDirection::Right:
        x += length;
        break;
    case EDirection::Left:
        x -= length;
        break;
    case EDirection::None:
        break;
    }
}

// A wall record just past an end of a corridor.
GridGenerator::Node BlockNode(int x, int y, const GridGenerator::Field* field)
{
    return GridGenerator::Node(TileData(x, y), field);
}
} // namespace

// --- Field ---

bool GridGenerator::Field::PointInsideField(int x, int y) const
{
    // A field of 20 by 15 allows x from 1 to 18 and y from 1 to 13; a side shorter than 3 leaves
    // no inner cell.
    return x >= 1 && y >= 1 && x <= _width - 2 && y <= _height - 2;
}

bool GridGenerator::Field::IsFreeTile(int x, int y) const
{
    // The bounds test comes first so that GetCell is not asked for a cell off the array.
    return PointInsideField(x, y) && GetCell(x, y).IsFree;
}

bool GridGenerator::Field::GetTileData(const TileData& start, EDirection direction, int length,
                                       TileData& cell) const
{
    int x = start.xPos;
    int y = start.yPos;
    Step(direction, length, x, y);
    if (!PointInsideField(x, y))
    {
        return false;
    }
    cell = GetCell(x, y);
    return true;
}

bool GridGenerator::Field::IsTileBlocked(const TileData& start, EDirection direction) const
{
    int x = start.xPos;
    int y = start.yPos;
    Step(direction, 1, x, y);
    return !IsFreeTile(x, y);
}

bool GridGenerator::Field::IsSafeTileMovement(const TileData& start, EDirection originalDirection) const
{
    const EDirection back = GetOppositeDirection(originalDirection);
    for (EDirection direction : ALL_DIRECTIONS)
    {
        // The cell behind is skipped because the new corridor arrives through it. Going Right to
        // (5, 1), the cells (5, 2), (5, 0) and (6, 1) must be blocked. Cells passed on the way are
        // not looked at, so corridors can cross.
        if (direction != back && !IsTileBlocked(start, direction))
        {
            return false;
        }
    }
    return true;
}

// --- Edge ---

GridGenerator::Edge::Edge(Node& node1, Node& node2, const Field* field)
    : Node1(&node1), Node2(&node2), IsHorizontal(node1.Y() == node2.Y()),
      xMin(std::min(node1.X(), node2.X())), xMax(std::max(node1.X(), node2.X())),
      yMin(std::min(node1.Y(), node2.Y())), yMax(std::max(node1.Y(), node2.Y())),
      blockNode1(IsHorizontal ? BlockNode(xMin - 1, node1.Y(), field)
                              : BlockNode(node1.X(), yMin - 1, field)),
      blockNode2(IsHorizontal ? BlockNode(xMax + 1, node1.Y(), field)
                              : BlockNode(node1.X(), yMax + 1, field)),
      _field(field)
{
    // The nodes keep this address, so an Edge must stay where it was built.
    node1.myEdges.push_back(this);
    node2.myEdges.push_back(this);
}

bool GridGenerator::Edge::Contains(const Edge& other) const
{
    if (IsHorizontal != other.IsHorizontal)
    {
        return false;
    }
    if (IsHorizontal)
    {
        return yMin == other.yMin && xMin <= other.xMin && xMax >= other.xMax;
    }
    return xMin == other.xMin && yMin <= other.yMin && yMax >= other.yMax;
}

bool GridGenerator::Edge::Contains(const Node& node) const
{
    if (node.Y() == Node1->Y() && node.Y() == Node2->Y())
    {
        return xMin <= node.X() && node.X() <= xMax;
    }
    return node.X() == Node1->X() && node.X() == Node2->X() && yMin <= node.Y() && node.Y() <= yMax;
}

bool GridGenerator::Edge::ContainsBlockNodes(const Edge& other) const
{
    return Contains(other.blockNode1) || Contains(other.blockNode2);
}

bool GridGenerator::Edge::HasPathTo(const Edge& target, std::vector<const Edge*>& visited) const
{
    if (target.Contains(*Node1) || target.Contains(*Node2))
    {
        return true;
    }
    // Entries are not taken out again, so an edge is expanded at most once and a loop of corridors
    // cannot recurse forever. Each search needs its own empty list.
    visited.push_back(this);
    for (const Node* node : {Node1, Node2})
    {
        for (const Edge* next : node->myEdges)
        {
            const bool seen =
                std::any_of(visited.begin(), visited.end(), [next](const Edge* e) { return *e == *next; });
            if (!seen && next->HasPathTo(target, visited))
            {
                return true;
            }
        }
    }
    return false;
}

// Changes only the nodes' lists; the object itself stays in m_edgeStore until the next Generate.
void GridGenerator::Edge::Destroy()
{
    for (Node* node : {Node1, Node2})
    {
        auto found = std::find(node->myEdges.begin(), node->myEdges.end(), this);
        if (found != node->myEdges.end())
        {
            node->myEdges.erase(found);
        }
    }
}

// --- Generator ---

EDirection GridGenerator::GetOppositeDirection(EDirection direction)
{
    switch (direction)
    {
    case EDirection::Up:
        return EDirection::Down;
    case EDirection::Down:
        return EDirection::Up;
    case EDirection::Right:
        return EDirection::Left;
    case EDirection::Left:
        return EDirection::Right;
    case EDirection::None:
        break;
    }
    Log::Error(NO_DIRECTION_ERROR);
    return EDirection::None;
}

bool GridGenerator::IsHorizontal(EDirection direction)
{
    if (direction == EDirection::None)
    {
        Log::Error(NO_DIRECTION_ERROR);
        return false;
    }
    return direction == EDirection::Right || direction == EDirection::Left;
}

EDirection GridGenerator::GetRandomDirection()
{
    return static_cast<EDirection>(_randomizer.Next(0, 4));
}

void GridGenerator::Generate(int seed, int minLength, int /*normalLength*/, int maxLength, int targetEdges,
                             TileDataArray& tileDatas)
{
    _edgeTries = 0;
    _allEdges.clear();
    _allNodes.clear();
    m_edgeStore.clear();
    m_nodeStore.clear();
    _field = std::make_unique<Field>(tileDatas);
    _minLength = minLength;
    _maxLength = maxLength;
    _targetEdges = targetEdges;
    // Reseeding on each call makes a seed repeat its maze for the same field size, lengths and
    // edge target.
    _randomizer.Seed(static_cast<std::uint32_t>(seed));
    if (!tileDatas.Contains(1, 1))
    {
        // Too small for any corridor: nothing to carve, so no node and no gem either.
        return;
    }
    Node& start = *m_nodeStore.emplace_back(std::make_unique<Node>(_field->GetCell(1, 1), _field.get()));
    CreateEdges(start);
    CreateGems();
}

void GridGenerator::CreateEdges(Node& node)
{
    // A node gets at most two corridors. The first node starts with none, so it takes a random
    // direction and then, once that whole branch has grown, a right angle to it. A later node
    // already has the corridor that reached it: after a successful turn the second pass returns,
    // after a failed one it draws again. Testing EdgesLeft before each pass keeps the total within
    // the target.
    for (int pass = 0; pass < 2 && EdgesLeft() > 0; ++pass)
    {
        EDirection direction = EDirection::None;
        if (node.myEdges.size() == 1)
        {
            const bool b = Extensions::NextBool(_randomizer);
            if (node.myEdges.front()->IsHorizontal)
            {
                direction = b ? EDirection::Down : EDirection::Up;
            }
            else
            {
                direction = b ? EDirection::Left : EDirection::Right;
            }
        }
        else if (node.myEdges.empty())
        {
            direction = GetRandomDirection();
        }
        else
        {
            return;
        }
        const int length = _randomizer.Next(_minLength, _maxLength);
        bool created = false;
        // Shorter lengths are tried until one fits: with a minimum of 2 and a draw of 5 the order
        // is 5, 4, 3, 2, then the same the opposite way.
        for (int n = length; n >= _minLength && !created; --n)
        {
            created = TryCreateEdge(node, direction, n);
        }
        const EDirection opposite = GetOppositeDirection(direction);
        for (int n = length; n >= _minLength && !created; --n)
        {
            created = TryCreateEdge(node, opposite, n);
        }
    }
}

bool GridGenerator::TryCreateEdge(Node& start, EDirection direction, int length)
{
    TileData endCell;
    if (!_field->GetTileData(start.tileData, direction, length, endCell))
    {
        return false;
    }
    if (!_field->IsSafeTileMovement(endCell, direction))
    {
        return false;
    }
    const Node probe(endCell, _field.get());
    for (const Edge* existing : _allEdges)
    {
        if (existing->Contains(probe))
        {
            return false;
        }
    }
    ++_edgeTries;
    Node& end = *m_nodeStore.emplace_back(std::make_unique<Node>(probe));
    // The edge has to be built before the checks below, because HasPathTo follows the node lists
    // its constructor fills.
    Edge& edge = *m_edgeStore.emplace_back(std::make_unique<Edge>(start, end, _field.get()));
    for (const Edge* existing : _allEdges)
    {
        std::vector<const Edge*> visited;
        // The last test keeps existing dead ends closed: a corridor from (5, 1) to (5, 4) has a
        // block node at (5, 5), so a new one from (3, 5) to (8, 5) is refused.
        if (!edge.HasPathTo(*existing, visited) || existing->Contains(edge) ||
            edge.ContainsBlockNodes(*existing))
        {
            // Left registered, the refused edge would still count in start.myEdges, and
            // CreateEdges would turn from it or stop.
            edge.Destroy();
            return false;
        }
    }
    // Saving comes before growing the end, so that deeper corridors are tested against this one
    // and EdgesLeft counts it.
    SaveEdge(edge);
    CreateEdges(end);
    return true;
}

void GridGenerator::SaveEdge(Edge& edge)
{
    if (std::any_of(_allEdges.begin(), _allEdges.end(), [&edge](const Edge* e) { return *e == edge; }))
    {
        Log::Error(DUPLICATE_EDGE_ERROR);
    }
    else
    {
        _allEdges.push_back(&edge);
    }
    // One of the two ranges holds a single value, so this carves a line: (1, 1) to (5, 1) frees
    // five cells.
    for (int x = edge.xMin; x <= edge.xMax; ++x)
    {
        for (int y = edge.yMin; y <= edge.yMax; ++y)
        {
            _field->GetCell(x, y).IsFree = true;
        }
    }
    for (Node* node : {edge.Node1, edge.Node2})
    {
        // Nodes compare by cell, so a start shared with an earlier corridor is not listed twice.
        if (std::none_of(_allNodes.begin(), _allNodes.end(), [node](const Node* n) { return *n == *node; }))
        {
            _allNodes.push_back(node);
        }
    }
}

void GridGenerator::CreateGems()
{
    if (_allNodes.empty())
    {
        return;
    }
    int marked = 0;
    // Picks can repeat, and an already marked cell does not count. With two nodes at most two
    // cells are marked, and the pick limit is what ends the loop.
    for (int pick = 0; pick < GEM_PICKS && marked < MAX_GEMS; ++pick)
    {
        const Node* node = Extensions::GetRandomElement(_allNodes, _randomizer);
        TileData& cell = _field->GetCell(node->X(), node->Y());
        if (!cell.SpawnWithGem)
        {
            cell.SpawnWithGem = true;
            ++marked;
        }
    }
}
