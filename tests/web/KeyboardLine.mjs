// A line of moves turned into the keys that play it: the arrows move the focus frame between
// the piles as the table does, Space presses the framed pile as a click would.
//
// The moves are those merovantile-solve --line prints: "turn", "upturned to waste W",
// "upturned to foundation F", "waste W to foundation F".

// The frame's rows on an Easy table (six waste piles), top to bottom, each pile with the x of
// its left edge: the foundations; the upturned pile and the waste piles; the stock.
const EasyRows = [
  [159, 226, 293, 360].map((x, i) => ({ pile: `foundation ${i + 1}`, x })),
  [{ pile: 'upturned', x: 15 },
    ...[92, 159, 226, 293, 360, 427].map((x, i) => ({ pile: `waste ${i + 1}`, x }))],
  [{ pile: 'stock', x: 15 }],
];

// Left and right stop at the ends of a row; up and down go to the nearest pile of the next
// row, the left one of two as near.
function step(rows, pile, arrow) {
  const row = rows.findIndex((r) => r.some((p) => p.pile === pile));
  const column = rows[row].findIndex((p) => p.pile === pile);
  const places = rows[row];
  if (arrow === 'Left') return places[Math.max(column - 1, 0)].pile;
  if (arrow === 'Right') return places[Math.min(column + 1, places.length - 1)].pile;
  const next = rows[row + (arrow === 'Up' ? -1 : 1)];
  if (!next) return pile;
  let nearest = next[0];
  for (const place of next) {
    if (Math.abs(place.x - places[column].x) < Math.abs(nearest.x - places[column].x)) nearest = place;
  }
  return nearest.pile;
}

// The fewest arrows from one pile to another.
function arrowsBetween(rows, from, to) {
  const paths = new Map([[from, []]]);
  const queue = [from];
  while (queue.length > 0) {
    const pile = queue.shift();
    if (pile === to) return paths.get(pile);
    for (const arrow of ['Left', 'Right', 'Up', 'Down']) {
      const next = step(rows, pile, arrow);
      if (!paths.has(next)) {
        paths.set(next, [...paths.get(pile), arrow]);
        queue.push(next);
      }
    }
  }
  throw new Error(`no way from ${from} to ${to}`);
}

// The piles a move presses, in order: "stock", "upturned", "waste W", "foundation F".
export function pilesPressed(move) {
  let m;
  if (move === 'turn') return ['stock'];
  if ((m = /^upturned to (waste|foundation) (\d)$/.exec(move))) return ['upturned', `${m[1]} ${m[2]}`];
  if ((m = /^waste (\d) to foundation (\d)$/.exec(move))) return [`waste ${m[1]}`, `foundation ${m[2]}`];
  throw new Error(`not a move: ${move}`);
}

// Key names as the script driver reads them ("Up", "Down", "Left", "Right", "space"), for a
// table whose frame stands on the stock and is not shown yet: the first arrow only shows it.
export function keysForMoves(moves, rows = EasyRows) {
  const keys = [];
  let framed = 'stock';
  let shown = false;
  for (const pile of moves.flatMap(pilesPressed)) {
    const arrows = arrowsBetween(rows, framed, pile);
    if (arrows.length > 0 && !shown) keys.push(arrows[0]);
    keys.push(...arrows, 'space');
    framed = pile;
    shown = true;
  }
  return keys;
}

// A line file: "deal N", then one move a line; blank lines and lines from "#" are skipped.
export function readLine(text) {
  const lines = text.split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'));
  const deal = /^deal (\d+)$/.exec(lines[0]);
  if (!deal) throw new Error('a line file starts with "deal N"');
  return { deal: Number(deal[1]), moves: lines.slice(1) };
}
