#pragma once
// Carves a maze into a wall-filled field: straight corridors ("edges") between turning points
// ("nodes"), grown depth first from cell (1, 1) with a seeded generator. A corridor ends in a dead
// end, never on an existing corridor, and never covers the cells just past an existing corridor's
// ends; a corridor leaving a node that already has one turns at a right angle. The border ring is
// never carved. Afterwards up to three nodes are marked to carry gems.

#include <memory>
#include <vector>

#include "helpers/EDirection.h"
#include "platform/core/Random.h"
#include "tile_maze/grid/TileData.h"

class GridGenerator
{
public:
    static constexpr const char* DUPLICATE_EDGE_ERROR = "WTF";
    static constexpr int MAX_GEMS = 3;
    static constexpr int GEM_PICKS = 100;

    class Field
    {
    public:
        explicit Field(TileDataArray& tiles) : Tiles(&tiles), _width(tiles.Width()), _height(tiles.Height())
        {
        }

        // The inner area, inside the border ring.
        bool PointInsideField(int x, int y) const;
        TileData& GetCell(int x, int y) const { return Tiles->At(x, y); }
        // Inside the inner area and floor.
        bool IsFreeTile(int x, int y) const;
        // The cell `length` steps away; false when it is outside the inner area.
        bool GetTileData(const TileData& start, EDirection direction, int length, TileData& cell) const;
        // The neighbour that way is outside the inner area or a wall.
        bool IsTileBlocked(const TileData& start, EDirection direction) const;
        // Every neighbour of `start` but the one back along `originalDirection` is blocked.
        bool IsSafeTileMovement(const TileData& start, EDirection originalDirection) const;

        TileDataArray* Tiles;

    private:
        int _width;
        int _height;
    };

    class Edge;

    class Node
    {
    public:
        Node(const TileData& tile, const Field* field) : tileData(tile), _field(field) {}
        int X() const { return tileData.xPos; }
        int Y() const { return tileData.yPos; }
        friend bool operator==(const Node& a, const Node& b) { return a.X() == b.X() && a.Y() == b.Y(); }

        TileData tileData;
        const Field* _field;
        // Edges attached to this node object, in attachment order.
        std::vector<Edge*> myEdges;
    };

    class Edge
    {
    public:
        // Registers itself with both nodes.
        Edge(Node& node1, Node& node2, const Field* field);

        // Same orientation and line, and this extent covers the other's.
        bool Contains(const Edge& other) const;
        bool Contains(const Node& node) const;
        // This edge covers one of the cells just past the other's ends.
        bool ContainsBlockNodes(const Edge& other) const;
        bool ContainsNodeByDirection(const Node& node, EDirection /*direction*/) const
        {
            return Contains(node);
        }
        // Whether the corridor graph leads from this edge to one that contains an end of it.
        bool HasPathTo(const Edge& target, std::vector<const Edge*>& visited) const;
        // Unregisters from both nodes.
        void Destroy();
        friend bool operator==(const Edge& a, const Edge& b)
        {
            return (a.Node1 == b.Node1 && a.Node2 == b.Node2) || (a.Node1 == b.Node2 && a.Node2 == b.Node1);
        }

        Node* Node1;
        Node* Node2;
        bool IsHorizontal;
        int xMin;
        int xMax;
        int yMin;
        int yMax;
        Node blockNode1;
        Node blockNode2;
        const Field* _field;
    };

    // Carves `tileDatas` in place and marks gem cells. `normalLength` is not used; lengths run from
    // `minLength` to `maxLength` exclusive.
    void Generate(int seed, int minLength, int normalLength, int maxLength, int targetEdges,
                  TileDataArray& tileDatas);

    int EdgesLeft() const { return _targetEdges - static_cast<int>(_allEdges.size()); }
    const std::vector<Node*>& AllNodes() const { return _allNodes; }
    const std::vector<Edge*>& AllEdges() const { return _allEdges; }

    static EDirection GetOppositeDirection(EDirection direction);
    static bool IsHorizontal(EDirection direction);
    EDirection GetRandomDirection();

private:
    void CreateEdges(Node& node);
    bool TryCreateEdge(Node& start, EDirection direction, int length);
    void SaveEdge(Edge& edge);
    void CreateGems();

    int _minLength{0};
    int _maxLength{0};
    int _targetEdges{0};
    std::unique_ptr<Field> _field;
    std::vector<Node*> _allNodes;
    std::vector<Edge*> _allEdges;
    Platform::RandomGenerator _randomizer;
    int _edgeTries{0};
    // Every node and edge made during one generation.
    std::vector<std::unique_ptr<Node>> m_nodeStore;
    std::vector<std::unique_ptr<Edge>> m_edgeStore;
};
