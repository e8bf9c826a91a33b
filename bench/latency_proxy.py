#!/usr/bin/env python3
"""A TCP proxy on 127.0.0.1 that adds network latency, for the benchmarks.

Each chunk is delivered half a round trip after it arrived, in each
direction and in order; a new connection first costs one round trip, as a
TCP handshake over such a link would. Usage:

    latency_proxy.py --to PORT [--listen PORT] [--rtt-ms 40]

Prints "ready PORT" once it listens; runs until killed or until its
--seconds limit (default 3600) passes.
"""

import argparse
import asyncio
import sys


async def pump(reader, writer, delay):
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def deliver():
        while True:
            due, data = await queue.get()
            wait = due - loop.time()
            if wait > 0:
                await asyncio.sleep(wait)
            if not data:
                if writer.can_write_eof():
                    writer.write_eof()
                return
            writer.write(data)
            await writer.drain()

    delivery = asyncio.create_task(deliver())
    try:
        while True:
            data = await reader.read(65536)
            queue.put_nowait((loop.time() + delay, data))
            if not data:
                break
        await delivery
    except (ConnectionError, asyncio.CancelledError):
        delivery.cancel()


async def serve(args):
    half = args.rtt_ms / 2000.0

    async def handle(client_reader, client_writer):
        try:
            await asyncio.sleep(2 * half)  # the handshake's round trip
            server_reader, server_writer = await asyncio.open_connection("127.0.0.1", args.to)
        except OSError:
            client_writer.close()
            return
        try:
            await asyncio.gather(pump(client_reader, server_writer, half), pump(server_reader, client_writer, half))
        except ConnectionError:
            pass
        finally:
            for writer in (client_writer, server_writer):
                writer.close()

    server = await asyncio.start_server(handle, "127.0.0.1", args.listen, backlog=256)
    port = server.sockets[0].getsockname()[1]
    print(f"ready {port}", flush=True)
    async with server:
        await asyncio.sleep(args.seconds)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--to", type=int, required=True, help="port on 127.0.0.1 to forward to")
    parser.add_argument("--listen", type=int, default=0, help="port to listen on (0: any free one)")
    parser.add_argument("--rtt-ms", type=float, default=40.0, help="round-trip time to add")
    parser.add_argument("--seconds", type=float, default=3600.0, help="how long to run at most")
    args = parser.parse_args()
    try:
        asyncio.run(serve(args))
    except KeyboardInterrupt:
        sys.exit(0)


if __name__ == "__main__":
    main()
