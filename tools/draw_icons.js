// Draws the modern site's icons, which a phone shows for the site added to
// its home screen: two word cards, the front one ticked, on the pages'
// link blue. Everything that matters stands inside the circle of 80 % of
// the side that a "maskable" icon keeps, so the same picture serves as
// the plain icon and as the one a phone crops to its own shape. Each
// pixel is the mean of 4 x 4 samples, so the edges are smooth.
//
//   node tools/draw_icons.js src/pages/assets
//
// writes icon-192.png and icon-512.png there, the files the program
// carries; run it again after a change to this drawing.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const kBlue = [0x1b, 0x55, 0xb0];
const kBackCard = [0x93, 0xbb, 0xff];
const kWhite = [0xff, 0xff, 0xff];
const kGreen = [0x17, 0x74, 0x3a];
const kSamples = 4;  // a side, for each pixel

// A rounded rectangle from (left, top) to (right, bottom), in parts of
// the side, whose corners have the radius `round`.
const roundedRect = (left, top, right, bottom, round) => (x, y) => {
  const dx = Math.max(left + round - x, 0, x - (right - round));
  const dy = Math.max(top + round - y, 0, y - (bottom - round));
  return x >= left && x <= right && y >= top && y <= bottom && dx * dx + dy * dy <= round * round;
};

// Whether (x, y) is within `half` of the segment from `a` to `b`.
function nearSegment([ax, ay], [bx, by], half, x, y) {
  const [dx, dy] = [bx - ax, by - ay];
  const along = Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)));
  const [px, py] = [ax + along * dx - x, ay + along * dy - y];
  return px * px + py * py <= half * half;
}

// A tick through `points`, `width` wide.
const tick = (points, width) => (x, y) =>
  points.slice(1).some((point, i) => nearSegment(points[i], point, width / 2, x, y));

// The drawing, back to front: [shape, colour].
const kLayers = [
  [roundedRect(0.30, 0.24, 0.76, 0.60, 0.05), kBackCard],
  [roundedRect(0.22, 0.34, 0.70, 0.76, 0.05), kWhite],
  [tick([[0.33, 0.55], [0.42, 0.645], [0.59, 0.465]], 0.065), kGreen],
];

// The colour at (x, y), in parts of the side.
function colourAt(x, y) {
  let colour = kBlue;
  for (const [inside, layerColour] of kLayers) {
    if (inside(x, y)) colour = layerColour;
  }
  return colour;
}

// The RGB rows of the icon `size` pixels a side.
function draw(size) {
  const rows = [];
  for (let row = 0; row < size; row++) {
    const pixels = Buffer.alloc(size * 3);
    for (let column = 0; column < size; column++) {
      const sum = [0, 0, 0];
      for (let i = 0; i < kSamples; i++) {
        for (let j = 0; j < kSamples; j++) {
          const colour = colourAt((column + (j + 0.5) / kSamples) / size,
                                  (row + (i + 0.5) / kSamples) / size);
          for (let c = 0; c < 3; c++) sum[c] += colour[c];
        }
      }
      for (let c = 0; c < 3; c++) pixels[column * 3 + c] = Math.round(sum[c] / kSamples ** 2);
    }
    rows.push(pixels);
  }
  return rows;
}

const kCrcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = kCrcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// A PNG chunk: its length, type, data and CRC.
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// A PNG of 8-bit RGB `rows`, each row unfiltered.
function png(rows) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(rows[0].length / 3, 0);
  header.writeUInt32BE(rows.length, 4);
  header.set([8, 2, 0, 0, 0], 8);  // 8 bits, RGB, deflate, no filter, no interlace
  const data = Buffer.concat(rows.map((row) => Buffer.concat([Buffer.from([0]), row])));
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(data, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const dir = process.argv[2];
if (!dir) {
  console.error('usage: node tools/draw_icons.js DIR');
  process.exit(2);
}
for (const size of [192, 512]) {
  fs.writeFileSync(path.join(dir, `icon-${size}.png`), png(draw(size)));
}
